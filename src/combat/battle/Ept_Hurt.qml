import QtQuick

Item {
    width: 220; height: 64

    InkTag { objectName: "Text_Hurt"; row: "Battle.Hurt"; anchors.centerIn: parent; size: 38; color: Theme.gold }
}
