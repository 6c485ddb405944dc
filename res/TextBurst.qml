import QtQuick 2.12

// A text that spins once, grows ninefold and fades in one second, about the
// point it was moved to; then it removes itself.
VisualEntity {
    id: textBurst

    property alias text: textItem.text
    property alias color: textItem.color

    Text {
        id: textItem
        // Exactly on the point, not rounded to a pixel: the burst scales and
        // turns about it, which would magnify any offset.
        anchors.centerIn: parent
        anchors.alignWhenCentered: false
        text: "TEXTBURST"
        color: "black"
        opacity: 0.95
        horizontalAlignment: Text.AlignHCenter
        font.bold: true
        font.pixelSize: 50
    }

    ParallelAnimation {
        running: true
        NumberAnimation { target: textBurst; property: "opacity"; from: 0.95; to: 0; duration: 1000 }
        NumberAnimation { target: textBurst; property: "scale"; from: 1; to: 9; duration: 1000 }
        NumberAnimation { target: textBurst; property: "rotation"; from: 0; to: 360; duration: 1000 }
        onRunningChanged: if (!running) textBurst.destroy()
    }
}
