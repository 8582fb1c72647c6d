import QtQuick
import Engine

// A scrolling page of the handbook. Each of its `entries` is [key, sprite]: the labels Book.<key> and
// Book.<key>Text beside that picture. A text with a second variant tells how things stand once its matter is
// settled: the story at its end, the overview when the stages are done.
ScrollView {
    id: page
    property var entries
    // The pictures are items, which are drawn for a dark cell.
    property bool cells: false

    visible: false
    anchors.fill: parent

    Column {
        width: page.width
        spacing: 12
        Repeater {
            model: page.entries
            Card {
                width: page.width; height: Math.max(148, words.y + words.height + 16)
                Picture { x: 16; y: 18; width: 112; height: 112; sprite: page.cells ? "ui_cell" : "ui_round" }
                Picture { x: 30; y: 32; width: 84; height: 84; sprite: modelData[1] }
                Label { row: "Book." + modelData[0]; x: 146; y: 14; size: 32; color: Theme.vermilion }
                Paragraph {
                    id: words
                    objectName: "Text_Entry"
                    row: "Book." + modelData[0] + "Text"
                    x: 146; y: 60; width: parent.width - 164
                    size: 24
                }
            }
        }
    }
}
