import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        titleRow: "YuanBaoShopPanel.Title"
        height: 1060

        Label { row: "YuanBaoShopPanel.Note"; x: 8; height: 60; size: 24; color: Theme.faded }
        MoneyPill { anchors.right: parent.right; y: 2; icon: "icon_yuanbao"; textName: "Text_YuanBao" }
        Card {
            y: 76; width: parent.width; height: 148
            Ept_PropertyGot { objectName: "Ept_FreeYuanBaoGot"; x: 18; y: 20; width: 108; named: false }
            Label { row: "YuanBaoShopPanel.Free"; x: 146; y: 28; size: Theme.nameSize }
            Label { objectName: "Text_FreeYuanBaoTime"; row: "YuanBaoShopPanel.FreeLeft"; x: 146; y: 84; size: 26; color: Theme.faded }
            TextButton {
                objectName: "Btn_FreeYuanBao"
                row: "Advert.Watch"
                colour: "green"
                anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter }
                width: 180
            }
        }
        CellGrid {
            objectName: "Ept_Pay"
            y: 248; width: parent.width
            columns: 3
            cellWidth: 200; cellHeight: 336
            columnSpacing: 14; rowSpacing: 22
        }
    }
}
