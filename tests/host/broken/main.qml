import QtQuick 2.12

Rectangle {
    id: gameRect
    // An unknown type makes the whole document fail to load.
    NoSuchItem {
    }
}
