import QtQuick
import Engine

TaskEntry {
    Label { objectName: "Text_Target"; row: "Ept_Task.Target"; x: 20; y: 14; width: 420; height: 42; shrinks: true }
    RewardCells { x: 20; y: 62; cellSize: 78 }
    Paragraph { objectName: "Text_Kind"; x: 286; y: 72; width: 156; size: Theme.smallSize; color: Theme.faded }
}
