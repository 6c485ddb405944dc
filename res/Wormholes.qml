import QtQuick 2.11

// A wormhole. It turns slowly for ever; the move step opens it (scale 2,
// opacity 1) while the head passes through, and closes it again.
VisualEntity {
    id: wormhole

    property alias hole: hole

    width: 64
    height: 64

    Image {
        id: hole
        objectName: "hole"
        anchors.fill: parent
        source: "gfx/Wormhole.png"
        mipmap: true
        scale: 0.5
        opacity: 0.5
        rotation: 0

        Behavior on scale {
            NumberAnimation { duration: 350 }
        }
        NumberAnimation on rotation {
            id: spinypukey
            objectName: "spinypukey"
            from: 360
            to: 0
            duration: 4000
            loops: Animation.Infinite
        }
    }
}
