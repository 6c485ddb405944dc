// Turns a tap into a direction.
