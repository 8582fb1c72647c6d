import QtQuick

Item {
    width: 220; height: 64

    Label { objectName: "Text_Hurt"; row: "Battle.Hurt"; anchors.centerIn: parent; size: 46; outlined: true; color: "#ffd04a" }
}
