import QtQuick 2.12

Rectangle {
    width: 1920
    height: 1080
    color: "black"

    Image {
        anchors.centerIn: parent
        source: "Wormhole.png"

        RotationAnimation on rotation {
            from: 0
            to: 360
            duration: 4000
            loops: Animation.Infinite
        }
    }
}
