// Rules engine.
