import QtQuick
import Engine

Item {
    TalkPage {}
}
