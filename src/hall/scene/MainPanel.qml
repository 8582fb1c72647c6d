import QtQuick
import Engine

Item {
    Picture { objectName: "BackGround"; anchors.centerIn: parent; sprite: "Place_Hall" }
}
