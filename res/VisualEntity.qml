import QtQuick 2.12

// Base of everything that stands on the grid or bursts over it: a cell, and
// the two ways of getting there (a jump or glide through the Behaviors, or a
// slide after the cell size changed).
Item {
    id: visItem

    property int gamex: -1
    property int gamey: -1
    property bool animatedMove: false
    property int animDuration: 2000

    // Both are int properties, so a fractional cell is cut off towards zero
    // before it is turned into pixels.
    function moveTo(newx, newy) {
        gamex = newx;
        gamey = newy;
        x = gamex * cellWidth;
        y = gamey * cellHeight;
    }

    // Slides to the current cell at the current cell size. The animations
    // write x and y directly, past the Behaviors. restart() rather than start()
    // so that a second grid change within one slide heads for the newest spot.
    function updatePos() {
        slidex.restart();
        slidey.restart();
    }

    // True on 14, 15 and 16 February (months count from 0).
    function isHolidayDate(when) {
        var day = when.getDate();
        return day > 13 && day < 17 && when.getMonth() === 1;
    }

    Behavior on x {
        enabled: visItem.animatedMove
        NumberAnimation { duration: visItem.animDuration; easing.type: Easing.InOutCubic }
    }
    Behavior on y {
        enabled: visItem.animatedMove
        NumberAnimation { duration: visItem.animDuration; easing.type: Easing.OutInBack }
    }

    NumberAnimation {
        id: slidex
        target: visItem
        property: "x"
        to: visItem.gamex * cellWidth
        duration: heartbeat.interval - 1
    }
    NumberAnimation {
        id: slidey
        target: visItem
        property: "y"
        to: visItem.gamey * cellHeight
        duration: heartbeat.interval - 1
    }
}
