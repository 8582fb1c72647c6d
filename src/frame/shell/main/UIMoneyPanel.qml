import QtQuick
import Engine

Item {
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        spacing: 12

        Item {
            width: 250; height: 76
            MoneyPill { y: 10; width: 250; icon: "icon_copper"; iconName: "Image_Money"; textName: "Text_MoneyBar" }
            Button { objectName: "Btn_MoneyPlus"; anchors.fill: parent }
        }
        SinkButton {
            objectName: "Ept_Reputation"
            width: 208; height: 76
            MoneyPill { y: 10; width: 208; icon: "icon_reputation"; textName: "Text_Reputation" }
        }
        Item {
            objectName: "Ept_YuanBao"
            width: 236; height: 76
            SinkButton {
                objectName: "Btn_YuanBaoPlus"
                anchors.fill: parent
                MoneyPill { y: 10; width: 236; inset: 50; icon: "icon_yuanbao"; textName: "Text_YuanBao" }
                Picture { x: 188; y: 20; width: 36; height: 36; sprite: "ui_plus" }
            }
        }
    }
}
