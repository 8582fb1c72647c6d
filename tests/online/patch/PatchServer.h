#pragma once

#include <fmt/format.h>

#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace wuguan {

// An HTTP server on loopback that honours "Range", and misbehaves on request.
class PatchServer {
 public:
  // Endless sends a body that never ends; Dripping sends a byte now and then, so it is never silent;
  // Redirects points somewhere that no client should follow.
  enum class Manner { Good, CutsOffHalfWay, IgnoresRange, Silent, Endless, Dripping, Redirects };

  PatchServer() {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, &context_, [this] {
      while (QTcpSocket* client = server_.nextPendingConnection()) {
        QObject::connect(client, &QTcpSocket::readyRead, &context_, [this, client] { Answer(*client); });
      }
    });
  }

  static constexpr std::chrono::milliseconds kReadingTime{2000};

  std::string Url() const { return fmt::format("http://127.0.0.1:{}/", server_.serverPort()); }

  std::map<std::string, std::string> files;  // any other path gets an error page
  std::map<std::string, Manner> manners;
  std::map<std::string, std::vector<std::size_t>> asked;  // the first byte that each request wanted
  std::vector<QTcpSocket*> unanswered;
  std::size_t streamed = 0;  // bytes of endless and dripping bodies sent so far
  static constexpr std::size_t kMostStreamed = 256 << 20;

 private:
  void Answer(QTcpSocket& client) {
    if (!client.peek(client.bytesAvailable()).endsWith("\r\n\r\n")) return;
    const QString request = client.readAll();
    const std::string path = request.section(' ', 1, 1).mid(1).toStdString();
    const auto range = QRegularExpression("(?i)range: bytes=(\\d+)-").match(request);
    const std::size_t start = asked[path].emplace_back(range.captured(1).toULongLong());
    const Manner manner = manners[path];
    if (manner == Manner::Silent) return unanswered.push_back(&client);
    if (manner == Manner::Redirects) {
      client.write(
          "HTTP/1.1 302 Found\r\nLocation: ftp://127.0.0.1/elsewhere\r\nContent-Length: 0\r\n"
          "Connection: close\r\n\r\n");
      return client.disconnectFromHost();
    }
    if (manner == Manner::Endless || manner == Manner::Dripping) return Stream(client, manner);

    std::string status = files.contains(path) ? "200 OK" : "404 Not Found";
    std::string body = files.contains(path) ? files[path] : "<html>Not here</html>";
    if (files.contains(path) && range.hasMatch() && manner != Manner::IgnoresRange) {
      status = fmt::format("206 Partial Content\r\nContent-Range: bytes {}-{}/{}", start, body.size() - 1,
                           body.size());
      body.erase(0, start);
    }
    const std::string head =
        fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n", status, body.size());
    client.write(QByteArray::fromStdString(
        head + body.substr(0, manner == Manner::CutsOffHalfWay ? body.size() / 2 : body.size())));
    if (manner != Manner::CutsOffHalfWay) return client.disconnectFromHost();
    // A busy client may hear of the closed connection before it has read what came first, and then keeps
    // nothing.
    QTimer::singleShot(kReadingTime, &context_, [&client] { client.disconnectFromHost(); });
  }

  // Until the client hangs up, or a bound that no test should reach.
  void Stream(QTcpSocket& client, Manner manner) {
    client.write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
    auto* timer = new QTimer(&client);
    QObject::connect(timer, &QTimer::timeout, &client, [this, &client, manner] {
      const std::size_t chunk = manner == Manner::Endless ? 1 << 20 : 1;
      if (client.state() != QAbstractSocket::ConnectedState || streamed > kMostStreamed) return;
      if (manner == Manner::Endless && client.bytesToWrite() > static_cast<qint64>(4 * chunk)) return;
      client.write(QByteArray(static_cast<qsizetype>(chunk), 'x'));
      streamed += chunk;
    });
    timer->start(manner == Manner::Endless ? 0 : 50);
  }

  QTcpServer server_;
  QObject context_;
};

}  // namespace wuguan
