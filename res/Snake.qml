import QtQuick 2.11

// One segment of the snake. The head shows the face; invincibility lays the
// steel overlay on every segment. Moves always go through this segment's own
// Behaviors, whose durations the rules engine sets to one tick.
VisualEntity {
    id: visualentity

    property bool isHead: false
    property bool isInvincible: false
    property int snakeColor: 1
    property real face_rotation: 0
    property alias xbehav: xbehav
    property alias ybehav: ybehav
    property alias xanim: xanim
    property alias yanim: yanim
    property alias scaleanim: scaleanim

    // Shrinks to nothing and half fades, then removes itself.
    function animatedDestroy() {
        animDestroy.start();
    }

    width: 64
    height: 64

    // These replace the base item's glide Behaviors: the last Behavior set up
    // on a property takes its writes, and a derived document's come last.
    Behavior on x {
        id: xbehav
        NumberAnimation { id: xanim; duration: 100 }
    }
    Behavior on y {
        id: ybehav
        NumberAnimation { id: yanim; duration: 100 }
    }
    Behavior on scale {
        NumberAnimation { id: scaleanim; duration: 300 }
    }

    Image {
        id: snakeAddCell
        objectName: "snakeAddCell"
        anchors.fill: parent
        source: "gfx/body" + visualentity.snakeColor + ".png"
        mipmap: true
    }
    Image {
        id: face
        objectName: "face"
        anchors.fill: parent
        source: "gfx/face" + visualentity.snakeColor + ".png"
        mipmap: true
        visible: visualentity.isHead
        rotation: visualentity.face_rotation
        Behavior on rotation {
            RotationAnimation { duration: 100; direction: RotationAnimation.Shortest }
        }
    }
    Image {
        id: superOverlay
        objectName: "superOverlay"
        anchors.fill: parent
        source: visualentity.isHead ? "gfx/super_head.png" : "gfx/super_body.png"
        mipmap: true
        visible: visualentity.isInvincible
        rotation: visualentity.face_rotation
        Behavior on rotation {
            RotationAnimation { duration: 100; direction: RotationAnimation.Shortest }
        }
    }

    ParallelAnimation {
        id: animDestroy
        NumberAnimation { target: visualentity; property: "scale"; to: 0; duration: 200 }
        NumberAnimation { target: visualentity; property: "opacity"; to: 0.5; duration: 200 }
        onRunningChanged: if (!running) visualentity.destroy()
    }
}
