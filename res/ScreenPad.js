// Turns a tap inside an item into an arrow key: the item's two diagonals cut
// it into four triangles, one per direction. A point on a diagonal goes up in
// the upper half, else to the side; the bottom never takes a diagonal.

function getDirection(targetWin, px, py) {
    var w = targetWin.width;
    var h = targetWin.height;
    var d1 = h * px / w;        // top-left to bottom-right
    var d2 = h - h * px / w;    // bottom-left to top-right
    var key;
    if (py <= d1 && py <= d2)
        key = Qt.Key_Up;
    else if (py > d1 && py <= d2)
        key = Qt.Key_Left;
    else if (py <= d1)
        key = Qt.Key_Right;
    else
        key = Qt.Key_Down;
    return { key: key };
}
