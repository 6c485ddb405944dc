import QtQuick 2.12
import QtQuick.Particles 2.0

Item {
}
