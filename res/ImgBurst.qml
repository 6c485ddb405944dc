import QtQuick 2.12

// Three copies of one picture that grow outwards (or, reversed, fall inwards)
// while the burst fades; gone after 1.5 s. Each variant's running state is
// bound to `reversed`, so `reversed` must be given to createObject(): set
// afterwards, it would stop the growing variant, and the burst would remove
// itself at once.
VisualEntity {
    id: imgBurst

    property string src: "gfx/atom.png"
    property bool reversed: false

    Image { id: img; objectName: "img"; anchors.fill: parent; source: imgBurst.src; mipmap: true }
    Image { id: img2; objectName: "img2"; anchors.fill: parent; source: imgBurst.src; mipmap: true }
    Image { id: img3; objectName: "img3"; anchors.fill: parent; source: imgBurst.src; mipmap: true }

    ParallelAnimation {
        id: growing
        objectName: "growing"
        running: !imgBurst.reversed
        NumberAnimation { target: imgBurst; property: "opacity"; from: 0.7; to: 0; duration: 1500 }
        NumberAnimation { target: img; property: "scale"; from: 0.25; to: 1; duration: 1500 }
        NumberAnimation { target: img2; property: "scale"; from: 1; to: 3; duration: 1500 }
        NumberAnimation { target: img3; property: "scale"; from: 3; to: 6; duration: 1500 }
        onRunningChanged: if (!running) imgBurst.destroy()
    }
    ParallelAnimation {
        id: shrinking
        objectName: "shrinking"
        running: imgBurst.reversed
        NumberAnimation { target: imgBurst; property: "opacity"; from: 0.7; to: 0; duration: 1500 }
        NumberAnimation { target: img; property: "scale"; from: 1; to: 0.25; duration: 1500 }
        NumberAnimation { target: img2; property: "scale"; from: 3; to: 1; duration: 1500 }
        NumberAnimation { target: img3; property: "scale"; from: 6; to: 3; duration: 1500 }
        onRunningChanged: if (!running) imgBurst.destroy()
    }
}
