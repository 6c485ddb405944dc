import QtQuick 2.12

// The menu button. Each instance sets its width and defines handleButton().
// The pointer entering the button gives it the focus, so the mouse and the
// keys always agree on which button Return would press; a click, Return or
// Enter presses it. Every other key goes on to the items around it.
Rectangle {
    id: button

    property alias text: label.text

    function handleButton() {
    }

    height: mainwin.height / 15
    radius: height / 5
    color: "lightgray"
    border.width: height / 10
    border.color: activeFocus ? "green" : "white"
    z: 8

    Keys.onReturnPressed: button.handleButton()
    Keys.onEnterPressed: button.handleButton()

    Text {
        id: label
        anchors.centerIn: parent
        z: 9
        font.bold: true
        font.pixelSize: Math.round(button.height / 2)
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onEntered: button.focus = true
        onClicked: button.handleButton()
    }
}
