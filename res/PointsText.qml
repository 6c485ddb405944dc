import QtQuick 2.12

// Points won or lost, fading out over two seconds on the point it was moved
// to; then it removes itself.
VisualEntity {
    id: points

    property alias text: textItem.text
    property alias color: textItem.color

    Text {
        id: textItem
        // Exactly on the point, not rounded to a pixel: the burst scales and
        // turns about it, which would magnify any offset.
        anchors.centerIn: parent
        anchors.alignWhenCentered: false
        text: "+100"
        color: "#33FF33"
        opacity: 0.95
        font.bold: true
        font.pixelSize: Math.round(mainwin.width / 90)
    }

    NumberAnimation on opacity {
        from: 0.95
        to: 0
        duration: 2000
        onRunningChanged: if (!running) points.destroy()
    }
}
