import QtQuick 2.12
import QtQuick.Particles 2.0

// A can of toxic waste: it wobbles for ever and breathes green smoke. On the
// holiday days it is a box of chocolates or a cake instead, and does not smoke.
VisualEntity {
    id: goodie

    // The date and the draw are taken once, when the can is made, so the
    // picture never changes under the player's eyes. Both can be handed to
    // createObject() to make a particular can.
    property var bornOn: new Date()
    property real draw: Math.random()
    readonly property bool holiday: isHolidayDate(bornOn)
    property alias running: popin.running

    width: 64
    height: 64

    Image {
        id: img
        objectName: "img"
        anchors.fill: parent
        antialiasing: true
        mipmap: true
        source: goodie.holiday
                ? (goodie.draw > 0.5 ? "gfx/chocolates.png" : "gfx/cake.png")
                : (goodie.draw > 0.5 ? "gfx/toxicwaste1.png" : "gfx/toxicwaste6.png")

        // A point at the picture's centre, so the smoke wobbles and pops
        // with the can.
        ParticleSystem {
            id: particleEffects
            objectName: "particleEffects"
            x: img.width / 2
            y: img.height / 2
            running: !goodie.holiday

            ImageParticle {
                source: "gfx/XO Deathsmoke.png"
                alpha: 0
                color: "lightgreen"
                colorVariation: 0
                // Unit vectors deform nothing, but they make the painter draw
                // each particle as a quad rather than a point sprite: a point
                // sprite comes out upside down when the scene is drawn through
                // mainwin's layer, so the smoke would look different whenever
                // the layer switches.
                xVector: PointDirection { x: 1; y: 0 }
                yVector: PointDirection { x: 0; y: 1 }
            }
            Emitter {
                id: fart
                emitRate: 2
                lifeSpan: 6000
                size: img.height / 2
                sizeVariation: 10
                endSize: 5
                velocity: PointDirection { x: 0; xVariation: 2; y: -4; yVariation: 4 }
            }
        }
    }

    NumberAnimation {
        id: popin
        target: img
        property: "scale"
        from: 0.01
        to: 1
        duration: 1000
        easing.type: Easing.OutElastic
    }
    SequentialAnimation {
        id: wobble
        objectName: "wobble"
        running: true
        loops: Animation.Infinite
        NumberAnimation { target: img; property: "rotation"; from: -5; to: 5; duration: 2000 }
        NumberAnimation { target: img; property: "rotation"; from: 5; to: -5; duration: 2000 }
    }
}
