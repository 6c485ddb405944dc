import QtQuick 2.12

Rectangle {
    function handleButton() {
    }
}
