import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        titleRow: "BookPanel.Title"
        height: 1140
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            TabButton { objectName: "Btn_Overview"; row: "BookPanel.Overview" }
            TabButton { objectName: "Btn_People"; row: "BookPanel.People" }
            TabButton { objectName: "Btn_Item"; row: "BookPanel.Item" }
            TabButton { objectName: "Btn_Story"; row: "BookPanel.Story" }
        }
        Item {
            anchors { fill: parent; topMargin: 92 }
            BookPage {
                objectName: "OverviewPanel"
                entries: [
                    ["Guests", "glyph_home"], ["Build", "glyph_build"], ["Fame", "icon_reputation"],
                    ["Around", "ui_arrow"], ["Raise", "glyph_disciples"], ["Fight", "glyph_swords"],
                    ["Chase", "glyph_chase"], ["Away", "glyph_clock"],
                ]
            }
            Item {
                objectName: "PeoplePanel"
                visible: false
                anchors.fill: parent
                Row {
                    objectName: "PeopleChoice"
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 10
                    TabButton { objectName: "Btn_GuestPanel"; row: "BookPanel.Guests"; width: 200; height: 72 }
                    TabButton { objectName: "Btn_DisciplePanel"; row: "BookPanel.Disciples"; width: 200; height: 72 }
                    TabButton { objectName: "Btn_RangerPanel"; row: "BookPanel.Rangers"; width: 200; height: 72 }
                }
                BookPage {
                    objectName: "GuestPanel"
                    anchors.topMargin: 86
                    entries: [
                        ["Townsfolk", "HP_6"], ["Gambler", "SpecialGuestHead_1"], ["Prankster", "SpecialGuestHead_2"],
                        ["Thief", "SpecialGuestHead_3"], ["Fortune", "SpecialGuestHead_4"], ["Squire", "SpecialGuestHead_5"],
                        ["Pedlar", "SpecialGuestHead_6"],
                    ]
                }
                BookPage {
                    objectName: "DisciplePanel"
                    anchors.topMargin: 86
                    entries: [
                        ["Boxer", "HP_1_1"], ["Sword", "HP_2_0"], ["Healer", "HP_3_0"],
                        ["Escort", "HP_4_1"], ["Aptitude", "Img_Star1"], ["Element", "WuXing_1"],
                    ]
                }
                BookPage {
                    objectName: "RangerPanel"
                    anchors.topMargin: 86
                    entries: [
                        ["Ranger1", "XiaKeHead_1"], ["Ranger2", "XiaKeHead_2"], ["Ranger3", "XiaKeHead_3"],
                        ["Ranger4", "XiaKeHead_4"], ["Ranger5", "XiaKeHead_5"], ["Ranger6", "XiaKeHead_6"],
                        ["Ranger7", "XiaKeHead_7"], ["Ranger8", "XiaKeHead_8"],
                    ]
                }
            }
            BookPage {
                objectName: "ItemPanel"
                cells: true
                entries: [
                    ["Copper", "Property_1"], ["Ingot", "Property_2"], ["Tokens", "Property_7"],
                    ["Points", "Property_5"], ["Exp", "Property_18"], ["Shards", "Property_12"],
                    ["Ore", "Property_1004"], ["Gear", "Property_1101"], ["Wine", "Property_3025"],
                    ["Insight", "Property_4001"], ["Gift", "Property_5001"],
                ]
            }
            BookPage {
                objectName: "StoryPanel"
                entries: [
                    ["Heir", "HP_1"], ["Grandfather", "HP_3"], ["Steward", "HP_2"],
                    ["Hen", "HP_18"], ["Post", "HP_4"], ["Rival", "HP_7"],
                    ["Bank", "HP_9"],
                ]
            }
        }
    }
}
