#ifndef WINDOWCOLOUR_H
#define WINDOWCOLOUR_H

class QColor;
class QWindow;

// Hands the window's colour to the window system too, where it keeps one for
// the window, and creates the native window for that. The window system then
// shows the colour from the moment the window is mapped, before the toolkit
// has drawn a frame: the window's own frames come only once the scene has
// loaded, and until then it would show black or whatever lay under it.
void setWindowSystemColour(QWindow &window, const QColor &colour);

#endif
