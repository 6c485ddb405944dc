import QtQuick 2.12

// The menu button. Each instance sets its width and defines handleButton().
// The pointer moving into the button gives it the focus, so the mouse and the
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
    // The toolkit reports the pointer entering also when the button appears
    // under a pointer at rest (at start-up, or as a panel opens), and that
    // must not take the focus from the button the scene chose: only a pointer
    // seen somewhere else before does.
    MouseArea {
        function meetPointer() {
            var at = mapToItem(gameRect, mouseX, mouseY);
            var seen = gameRect.pointerSeenAt;
            if (seen !== null && (Math.abs(at.x - seen.x) >= 0.5 || Math.abs(at.y - seen.y) >= 0.5))
                button.focus = true;
            gameRect.pointerSeenAt = at;
        }

        anchors.fill: parent
        hoverEnabled: true
        onEntered: meetPointer()
        onPositionChanged: meetPointer()
        onClicked: button.handleButton()
    }
}
