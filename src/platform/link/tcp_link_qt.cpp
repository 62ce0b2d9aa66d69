/*
 * Runs one connection at a time over Qt's signals: TakeCallers or Connect obtains a socket, Adopt
 * wires it up, and ReadArrived passes its bytes to the owner. An end from outside goes through
 * Lost, which reports LinkClosed; Close reports nothing, and both let go of the socket in
 * DropSocket. Owner callbacks may close the link, so socket_ is looked at again after them.
 */
#include "platform/link/tcp_link_qt.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

namespace bb {
namespace {

constexpr qint64 kReadPiece = 64 * 1024;
constexpr qint64 kReadBufferBytes = 4 * kReadPiece;

}  // namespace

TcpLink::TcpLink(QObject* parent) : QObject(parent) {
  connect(&server_, &QTcpServer::newConnection, this, &TcpLink::TakeCallers);
}

TcpLink::~TcpLink() {
  server_.close();
  if (socket_) {
    // Cut off first, so that abort's signals cannot reach Lost during destruction. Unlike Close,
    // abort throws away bytes not yet written.
    socket_->disconnect(this);
    socket_->abort();
  }
}

bool TcpLink::Listen(const std::string& address, int port) {
  server_.close();
  const QHostAddress where = address.empty() ? QHostAddress(QHostAddress::Any) : QHostAddress(QString::fromStdString(address));
  // Text that is no numeric address gives a null address and fails here; names are not looked up.
  // Port 0 passes, and ListeningPort then tells the chosen one.
  if (where.isNull() || port < 0 || port > 65535) return false;
  server_.setMaxPendingConnections(1);
  return server_.listen(where, static_cast<quint16>(port));
}

int TcpLink::ListeningPort() const { return server_.isListening() ? server_.serverPort() : 0; }

void TcpLink::TakeCallers() {
  bool taken = false;
  while (QTcpSocket* s = server_.nextPendingConnection()) {
    // One caller at a time: whoever else knocks is refused at once.
    if (socket_ || taken) {
      s->abort();
      s->deleteLater();
      continue;
    }
    Adopt(s);
    connected_ = true;
    taken = true;
  }
  if (!taken) return;
  // Stopped before the owner is told, so a handler that calls Listen again keeps its new
  // listening.
  server_.close();
  if (events_ != nullptr) events_->LinkIncoming();
  // Bytes the caller sent at once are already waiting.
  if (socket_ && socket_->bytesAvailable() > 0) ReadArrived();
}

void TcpLink::Adopt(QTcpSocket* s) {
  socket_ = s;
  // The server owns the sockets it hands out; the new parent lets this one outlive it.
  s->setParent(this);
  s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  // What the socket holds for the program is bounded too: past it the kernel's buffer
  // fills and the sender waits, however fast it sends.
  s->setReadBufferSize(kReadBufferBytes);
  connect(s, &QTcpSocket::readyRead, this, &TcpLink::ReadArrived);
  connect(s, &QTcpSocket::disconnected, this, &TcpLink::Lost);
  // A failed call raises only the error, while a peer's close raises both signals; the second
  // finds socket_ empty in Lost and does nothing.
  connect(s, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) { Lost(); });
  connect(s, &QTcpSocket::bytesWritten, this, [this](qint64) {
    if (socket_ && socket_->bytesToWrite() == 0 && events_ != nullptr) events_->LinkSendComplete();
  });
}

bool TcpLink::Connect(const std::string& host, int port) {
  if (port <= 0 || port > 65535 || host.empty()) return false;
  server_.close();
  DropSocket();
  auto* s = new QTcpSocket(this);
  Adopt(s);
  connect(s, &QTcpSocket::connected, this, [this] {
    if (!socket_) return;
    // Repeated here because Qt applies options only once the underlying socket exists, which an
    // outgoing call does not have yet in Adopt.
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connected_ = true;
    if (events_ != nullptr) events_->LinkConnected();
  });
  s->connectToHost(QString::fromStdString(host), static_cast<quint16>(port));
  return true;
}

void TcpLink::ReadArrived() {
  // With 150000 bytes waiting the owner gets 65536, 65536 and 18928. A handler that closes or
  // replaces the socket ends the loop, since `s` then no longer equals socket_.
  QPointer<QTcpSocket> s = socket_;
  while (s && s == socket_ && s->bytesAvailable() > 0) {
    const QByteArray piece = s->read(kReadPiece);
    if (piece.isEmpty()) break;
    if (events_ != nullptr) events_->LinkBytes(std::string_view(piece.constData(), static_cast<std::size_t>(piece.size())));
  }
}

void TcpLink::Lost() {
  if (!socket_) return;
  // What the peer sent before it closed is read first.
  ReadArrived();
  if (!socket_) return;
  // Dropped before the owner hears of it, so its handler can call or listen again at once.
  DropSocket();
  if (events_ != nullptr) events_->LinkClosed();
}

void TcpLink::DropSocket() {
  connected_ = false;
  if (!socket_) return;
  QTcpSocket* s = socket_;
  socket_ = nullptr;
  s->disconnect(this);
  // What was queued still goes out, then the peer sees the close.
  connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
  s->disconnectFromHost();
  // A socket that never connected emits no disconnected signal, so it is released here.
  // deleteLater is needed because this may run inside the socket's own signal, and calling it
  // twice does no harm.
  if (s->state() == QAbstractSocket::UnconnectedState) s->deleteLater();
}

bool TcpLink::Send(std::string_view bytes) {
  if (!socket_ || !connected_) return false;
  const auto size = static_cast<qint64>(bytes.size());
  return socket_->write(bytes.data(), size) == size;
}

void TcpLink::Close() {
  server_.close();
  DropSocket();
}

// With `this` as the timer's context, the call is dropped if the link is destroyed first.
void TcpLink::Post(std::function<void()> call) { QTimer::singleShot(0, this, std::move(call)); }

void TcpLink::PostAfter(int ms, std::function<void()> call) { QTimer::singleShot(ms > 0 ? ms : 0, this, std::move(call)); }

}  // namespace bb
