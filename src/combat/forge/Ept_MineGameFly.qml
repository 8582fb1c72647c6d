import QtQuick
import Engine

Picture {
    width: 88; height: 88
}
