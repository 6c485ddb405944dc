import QtQuick 2.12

// Spinach: deadly to a snake of toxic taste.
VisualEntity {
    id: baddie

    width: 64
    height: 64

    Image {
        anchors.fill: parent
        source: "gfx/spinach2.png"
        antialiasing: true
        mipmap: true
    }
}
