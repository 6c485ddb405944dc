#include "windowcolour.h"

#include <QColor>
#include <QGuiApplication>
#include <QWindow>

#ifdef GLIDEWYRM_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};

// One channel of the colour, scaled to the bits that the mask selects.
quint32 channel(int value, quint32 mask)
{
    if (mask == 0)
        return 0;
    int shift = 0;
    while (!(mask & (1u << shift)))
        ++shift;
    const quint32 top = mask >> shift;
    return ((quint32(value) * top + 127) / 255) << shift;
}

// The pixel value of the colour in the window's visual; false if the visual
// is not a true-colour one of the screen.
bool pixelOf(xcb_connection_t *connection, xcb_visualid_t visual, const QColor &colour, quint32 *pixel)
{
    for (auto screen = xcb_setup_roots_iterator(xcb_get_setup(connection)); screen.rem; xcb_screen_next(&screen)) {
        for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem; xcb_depth_next(&depth)) {
            for (auto type = xcb_depth_visuals_iterator(depth.data); type.rem; xcb_visualtype_next(&type)) {
                const xcb_visualtype_t *v = type.data;
                if (v->visual_id != visual || v->_class != XCB_VISUAL_CLASS_TRUE_COLOR)
                    continue;
                const quint32 all = depth.data->depth >= 32 ? 0xFFFFFFFFu : (1u << depth.data->depth) - 1;
                // Bits of the depth outside the three channels are alpha.
                const quint32 alpha = all & ~(v->red_mask | v->green_mask | v->blue_mask);
                *pixel = channel(colour.red(), v->red_mask) | channel(colour.green(), v->green_mask)
                         | channel(colour.blue(), v->blue_mask) | channel(colour.alpha(), alpha);
                return true;
            }
        }
    }
    return false;
}

// X paints a window's background whenever the window is mapped or exposed;
// the toolkit leaves its windows without one, as its frames cover them.
void setXBackground(QWindow &window, const QColor &colour)
{
    const auto id = xcb_window_t(window.winId());
    // The window exists on the toolkit's own connection: a round trip there
    // makes sure that the server knows it before this connection names it.
    QGuiApplication::sync();
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (!xcb_connection_has_error(connection)) {
        std::unique_ptr<xcb_get_window_attributes_reply_t, FreeReply> attributes(
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr));
        quint32 pixel = 0;
        if (attributes && pixelOf(connection, attributes->visual, colour, &pixel)) {
            // Checked, so that it has been carried out before the toolkit
            // maps the window.
            std::free(xcb_request_check(connection,
                                        xcb_change_window_attributes_checked(connection, id, XCB_CW_BACK_PIXEL, &pixel)));
        }
    }
    xcb_disconnect(connection);
}

} // namespace
#endif

void setWindowSystemColour(QWindow &window, const QColor &colour)
{
#ifdef GLIDEWYRM_XCB
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        setXBackground(window, colour);
#else
    Q_UNUSED(window)
    Q_UNUSED(colour)
#endif
}
