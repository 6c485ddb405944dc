import QtQuick 2.12
import QtMultimedia 5.12
import QtQuick.Controls 2.12
import Qt.labs.settings 1.1
import QtQml 2.12
import QtGamepad 1.12
import "glidewyrm.js" as Game
import "ScreenPad.js" as ScreenPad

Rectangle {
    id: gameRect

    readonly property var rules: Game

    width: 1920
    height: 1080
    color: Qt.rgba(0, 0, 0, 0)
}
