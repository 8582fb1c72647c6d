import QtQuick
import Engine

// A page of the disciple's detail screen, at least 620 wide and 400 high.
Item {
    objectName: "ZhenyiPanel"
    width: 628; height: 400

    Card {
        width: parent.width; height: 128
        Paragraph { objectName: "Text_Idle"; row: "ZhenyiPanel.Idle"; anchors.centerIn: parent; width: parent.width - 40; centred: true; size: 26; color: Theme.faded }
        Item {
            objectName: "Learning"
            anchors.fill: parent
            Picture { objectName: "Img_Learning"; x: 14; y: 16 }
            Label { objectName: "Text_LearningName"; x: 122; y: 10 }
            Label { objectName: "Text_Effect"; row: "ZhenyiPanel.Effect"; x: 122; y: 48; size: Theme.smallSize; color: Theme.vermilion }
            Bar {
                objectName: "SL_Learning"
                x: 122; y: 84; width: parent.width - 318; height: 30
                Label { objectName: "Text_Time"; anchors.centerIn: parent; size: Theme.smallSize; outlined: true }
            }
            TextButton {
                objectName: "Btn_Ad"; row: "ZhenyiPanel.Hurry"
                x: parent.width - 182; y: 24; width: 168
                label.leftPadding: 44
                Picture { x: 16; y: 15; width: 46; height: 46; sprite: "ui_ad" }
            }
        }
    }
    CellGrid {
        objectName: "Slots"
        y: 142
        columns: 5; cellWidth: parent.width / 5; cellHeight: 128
        Ept_ZhenyiLearn { dot: "DiscipleZhenYi1" }
        Ept_ZhenyiLearn { dot: "DiscipleZhenYi2" }
        Ept_ZhenyiLearn { dot: "DiscipleZhenYi3" }
        Ept_ZhenyiLearn { dot: "DiscipleZhenYi4" }
        Ept_ZhenyiLearn { dot: "DiscipleZhenYi5" }
        Ept_ZhenyiLearn { dot: "DiscipleZhenYi6" }
        Ept_ZhenyiLearn { dot: "DiscipleZhenYi7" }
        Ept_ZhenyiLearn { dot: "DiscipleZhenYi8" }
        Ept_ZhenyiLearn { dot: "DiscipleZhenYi9" }
        Ept_ZhenyiLearn { dot: "DiscipleZhenYi10" }
    }
}
