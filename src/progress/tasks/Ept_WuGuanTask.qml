import QtQuick
import Engine

TaskEntry {
    Picture { objectName: "Img_Reputation"; x: 24; y: 26; width: 68; height: 68; sprite: "icon_reputation" }
    Label { objectName: "Text_PropertyNum"; row: "Ept_WuGuanTask.Honor"; x: 10; y: 100; width: 96; size: 26; centred: true; color: Theme.vermilion }
    Label { objectName: "Text_Task"; row: "Ept_WuGuanTask.Task"; x: 112; y: 22; width: 330; height: 42; size: 30; shrinks: true }
    Paragraph { objectName: "Text_Story"; x: 112; y: 72; width: 324; size: 24; color: Theme.faded }
}
