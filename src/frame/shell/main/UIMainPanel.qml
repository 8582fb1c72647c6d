import QtQuick
import Engine

Item {
    // The side arrows are tall and slim, and down is low and wide, so that each keeps to the edge of the
    // yard without covering the guests, their bubbles or the facilities there.
    component Arrow: SinkButton {
        id: button
        property alias turn: arrow.rotation

        width: 76; height: 76
        Picture { id: arrow; anchors.centerIn: parent; width: Math.min(button.width, button.height) + 4; height: width; sprite: "ui_arrow" }
    }

    Arrow { objectName: "Btn_Left"; turn: 180; width: 48; height: 96; anchors { left: parent.left; verticalCenter: parent.verticalCenter; verticalCenterOffset: 56 } }
    Arrow { objectName: "Btn_Right"; width: 48; height: 96; anchors { right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: 56 } }
    Arrow { objectName: "Btn_Up"; turn: -90; y: 96; anchors.horizontalCenter: parent.horizontalCenter }
    // On the lane that leads down to the tiger hall, between the tea stall and the medicine chest.
    Arrow {
        objectName: "Btn_Down"
        turn: 90
        width: 76; height: 44
        anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: -88; verticalCenter: parent.verticalCenter; verticalCenterOffset: 499 }
    }

    SinkButton {
        objectName: "Btn_WuGuanTask"
        x: 16; y: 88; width: 316; height: 88
        Card { objectName: "Img_WuGuanTask"; anchors.fill: parent }
        Label {
            objectName: "Text_WuGuanTaskState"
            row: "UIMainPanel.TaskState"
            x: 18; y: 10
            size: 24
            color: Theme.vermilion
        }
        Label {
            objectName: "Text_WuGuanTaskPro"
            row: "Common.Share"
            anchors { right: parent.right; rightMargin: 18 }
            y: 10
            size: 24
            color: Theme.faded
        }
        Label { objectName: "Text_WuGuanTask"; x: 18; y: 42 }
        Ept_RedPoint { detail: "WuGuanTask" }
    }
    // The challenges stand side by side under the task, and the visitor under the round buttons on the
    // right: stacked on one side, a second row would cover the facilities by the wall on a short screen.
    Row { objectName: "WuGuanEvent"; x: 16; y: 200; spacing: 12 }
    Column {
        objectName: "SpecialGuest"
        anchors { right: parent.right; rightMargin: 14 }
        y: 200
        spacing: 12
    }

    Row {
        anchors { right: parent.right; rightMargin: 14 }
        y: 86
        spacing: 10
        RoundButton { objectName: "Btn_ZhanLing"; visible: false; width: 88; glyph: "glyph_pass"; row: "UIMainPanel.Pass"; Ept_RedPoint { tree: "ZhanLing" } }
        RoundButton { objectName: "Btn_ImageBook"; width: 88; glyph: "glyph_book"; row: "UIMainPanel.Book" }
        RoundButton { objectName: "Btn_Setting"; width: 88; glyph: "glyph_settings"; row: "SettingPanel.Title" }
    }

    // As wide as the design canvas and flush with the screen's edge, behind which the list hides.
    Item {
        y: 86; width: 750; height: 264
        Item {
            objectName: "ToDoList"
            visible: false
            x: -width; width: 404; height: parent.height
            transformOrigin: Item.Left
            Blocker {
                width: parent.width; height: Math.max(76, entries.height) + 24
                Picture { anchors { fill: parent; leftMargin: -24 } sprite: "ui_toast" }
                Column { id: entries; objectName: "Trans_ToDoList"; x: 10; y: 12; spacing: 6 }
            }
            RoundButton {
                objectName: "Btn_ToDoList"
                anchors { left: parent.right; leftMargin: 12 }
                width: 80
                glyph: "glyph_todo"
                row: "UIMainPanel.ToDo"
                Item {
                    objectName: "Img_Direction"
                    x: 72; y: 24; width: 32; height: 32
                    Picture { anchors.fill: parent; rotation: 180; sprite: "ui_arrow" }
                }
            }
        }
    }

    Item {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 200 }
        width: 750; height: 92
        Picture {
            objectName: "Ept_GuestTalk"
            visible: false
            width: 620; height: 92
            sprite: "ui_bubble"
            Label {
                objectName: "Text_Talk"
                anchors { fill: parent; leftMargin: 20; rightMargin: 20; bottomMargin: 18 }
                size: 26
                centred: true
                shrinks: true
            }
        }
    }

    Row {
        anchors { left: parent.left; leftMargin: 14; bottom: parent.bottom; bottomMargin: 32 }
        spacing: 14
        RoundButton { objectName: "Btn_BuildingMenu"; glyph: "glyph_build"; row: "UIMainPanel.Build"; Ept_RedPoint { tree: "MenuPanel" } }
        RoundButton { objectName: "Btn_StoriesAndThings"; visible: false; glyph: "glyph_disciples"; row: "UIMainPanel.Disciples"; Ept_RedPoint { tree: "Disciple" } }
        RoundButton { objectName: "Btn_ZhangMen"; visible: false; glyph: "glyph_master"; row: "UIMainPanel.Master"; Ept_RedPoint { tree: "ZhangMen" } }
        RoundButton { objectName: "Btn_Chivalric"; glyph: "glyph_chase"; row: "UIMainPanel.Chase"; Ept_RedPoint { tree: "Chivalric" } }
    }
    Item {
        objectName: "Ept_AttractGuest"
        anchors { right: parent.right; bottom: parent.bottom; margins: 14 }
        width: 224; height: 126
        TextButton { objectName: "Btn_AttractGuest"; row: "UIMainPanel.Attract"; width: 224; height: 92; label.size: 34 }
        Bar {
            objectName: "Sld_AttractGuest"
            x: 4; y: 96; width: 216; height: 30
            Label {
                objectName: "Text_AttractGuest"
                row: "UIMainPanel.AttractTime"
                anchors.centerIn: parent
                size: Theme.smallSize
                outlined: true
            }
        }
    }

    // Places kept for controls that have no action.
    Button { objectName: "Btn_Task"; visible: false; Picture { objectName: "Img_RedPoint"; sprite: "ui_dot" } }
    Button { objectName: "Btn_CaptureScreen"; visible: false }
    Button { objectName: "Btn_Test"; visible: false }
}
