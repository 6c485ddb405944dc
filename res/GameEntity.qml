import QtQuick 2.12

// A mystery box; its kind (entType) is decided by the rules engine, which
// also counts its remaining life down in ticks.
VisualEntity {
    id: entity

    property int tickCnt: 30
    property int entType: 0
    // Taken once, when the box is made; can be handed to createObject().
    property var bornOn: new Date()
    readonly property bool holiday: isHolidayDate(bornOn)
    property alias running: popin.running

    width: 64
    height: 64

    Image {
        id: img
        objectName: "img"
        anchors.fill: parent
        mipmap: true
        source: entity.holiday ? "gfx/mysval.png" : "gfx/mystery.png"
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
}
