// The link of internet play over Qt's TCP sockets: a server that takes one caller
// and stops listening, or a socket that calls the host; small messages go out at
// once (no Nagle delay) on both sides. Arrivals are read in bounded pieces, so a
// flood is seen by the receive buffer's cap rather than held in memory here.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTcpServer>

#include "platform/link/link_port.h"

class QTcpSocket;

namespace bb {

class TcpLink : public QObject, public LinkPort {
  Q_OBJECT
 public:
  explicit TcpLink(QObject* parent = nullptr);
  ~TcpLink() override;

  bool Listen(const std::string& address, int port) override;
  int ListeningPort() const override;
  bool Connect(const std::string& host, int port) override;
  bool Send(std::string_view bytes) override;
  void Close() override;
  bool Connected() const override { return connected_; }
  void Post(std::function<void()> call) override;
  void PostAfter(int ms, std::function<void()> call) override;

 private:
  void TakeCallers();
  void Adopt(QTcpSocket* socket);
  void ReadArrived();
  void Lost();
  void DropSocket();

  QTcpServer server_;
  QPointer<QTcpSocket> socket_;
  bool connected_ = false;
};

}  // namespace bb
