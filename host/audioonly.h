#pragma once

#include <QByteArray>

// The scene's media players only ever play sound, yet on Linux the toolkit's
// GStreamer back end gives each one a window and a widget video sink as it
// builds it, trying whichever sinks are installed until one opens a display:
// the OpenGL sink starts context threads and takes well over a hundred
// megabytes for the scene's players, and the KMS sink can keep the first frame
// away for twenty seconds while it looks for a display device. The back end
// takes those sinks' names from the environment; a sink that draws nothing
// costs none of that. Call it before the first player is built. Sinks named in
// the environment before the program starts still win.
inline void makeMediaPlayersAudioOnly()
{
#ifdef Q_OS_LINUX
    for (const char *name : {"QT_GSTREAMER_WINDOW_VIDEOSINK", "QT_GSTREAMER_WIDGET_VIDEOSINK"}) {
        if (!qEnvironmentVariableIsSet(name))
            qputenv(name, QByteArrayLiteral("fakesink"));
    }
#endif
}
