import QtQuick
import Engine

Item {
    component Line: Card {
        width: parent.width; height: 132
        Picture { objectName: "Img_Wuxing"; x: 20; y: 24; width: 84; height: 84 }
        Label { objectName: "Text_Name"; row: "Formation.EffectName"; x: 120; y: 20; height: 44; size: 32 }
        Label { objectName: "Text_Condition"; row: "Formation.EffectCondition"; x: 240; y: 20; height: 44; size: 24; color: Theme.faded }
        Label { objectName: "Text_Effect"; row: "Formation.EffectSteps"; x: 120; y: 70; height: 40; size: 24; color: Theme.jade }
    }

    Backdrop {}
    Sheet {
        titleRow: "Formation.Effects"
        height: 826
        Column {
            objectName: "Trans_Effects"
            width: parent.width
            spacing: 10
            Line {}
            Line {}
            Line {}
            Line {}
            Line {}
        }
    }
}
