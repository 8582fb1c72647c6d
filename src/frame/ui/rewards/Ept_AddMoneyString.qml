import QtQuick
import Engine

Item {
    width: 260; height: 48

    Item {
        objectName: "Ept_Rise"
        width: 260; height: 48
        Rectangle { anchors.centerIn: amount; width: amount.width + 20; height: 44; radius: 22; color: "#b31c1411" }
        Row {
            id: amount
            anchors.centerIn: parent
            spacing: 4
            Picture { sprite: "icon_copper"; width: 36; height: 36; anchors.verticalCenter: parent.verticalCenter }
            Label { objectName: "Text_AddMoneyString"; row: "Ept_AddMoneyString.Amount"; size: 32; color: "#ffd866" }
        }
    }
}
