import QtQuick 2.12
import QtTest 1.12
import "qrc:/res/ScreenPad.js" as ScreenPad

// A tap steers by the target's two diagonals.
TestCase {
    name: "ScreenPad"

    function test_getDirection_data() {
        var window = { width: 1920, height: 1080 };
        var pad = { width: 150, height: 150 };
        return [
            { tag: "window centre", target: window, x: 960, y: 540, key: Qt.Key_Up },
            { tag: "window bottom", target: window, x: 960, y: 1000, key: Qt.Key_Down },
            { tag: "window right", target: window, x: 1800, y: 540, key: Qt.Key_Right },
            { tag: "window left", target: window, x: 100, y: 540, key: Qt.Key_Left },
            { tag: "wide top triangle", target: window, x: 300, y: 100, key: Qt.Key_Up },
            { tag: "top-left corner", target: window, x: 0, y: 0, key: Qt.Key_Up },
            { tag: "on the falling diagonal, lower half", target: window, x: 1440, y: 810, key: Qt.Key_Right },
            { tag: "on the rising diagonal, lower half", target: window, x: 480, y: 810, key: Qt.Key_Left },
            { tag: "bottom-right corner", target: window, x: 1920, y: 1080, key: Qt.Key_Right },
            { tag: "pad centre", target: pad, x: 75, y: 75, key: Qt.Key_Up },
            { tag: "pad right arrow", target: pad, x: 135, y: 75, key: Qt.Key_Right },
            { tag: "pad bottom arrow", target: pad, x: 75, y: 135, key: Qt.Key_Down },
            { tag: "pad left arrow", target: pad, x: 15, y: 75, key: Qt.Key_Left }
        ];
    }
    function test_getDirection(data) {
        var result = ScreenPad.getDirection(data.target, data.x, data.y);
        compare(result.key, data.key);
        compare(Object.keys(result), ["key"]);
    }
}
