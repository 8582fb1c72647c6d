import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        titleRow: "ZhanLingQuestionPanel.Title"
        width: 640; height: rules.height + 136

        Paragraph { id: rules; row: "ZhanLingQuestionPanel.Rules"; x: 16; y: 12; width: 536 }
    }
}
