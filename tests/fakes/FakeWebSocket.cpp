/*
 * Speaks the server's half of the websocket protocol over a QSslSocket. Arriving bytes gather in a
 * buffer, from which read cuts whole frames; handle then joins fragments into messages or answers
 * a close. The handshake has to be answered before an object is built on the socket. The object
 * deletes itself when the connection ends, so whoever keeps a pointer to it must expect that.
 */
#include "FakeWebSocket.h"

#include <QCryptographicHash>
#include <QSslSocket>
#include <QtEndian>

namespace orvelle::test {

namespace {
QByteArray frame(quint8 opcode, const QByteArray &payload, bool final = true) {
	QByteArray bytes(1, char((final ? 0x80 : 0) | opcode)); // unmasked (server to client)
	const qsizetype size = payload.size();
	// The length takes one of three forms: 5 bytes of payload give the single byte 5, 200 give 126
	// and then 00 C8, and 65536 give 127 and then eight bytes, high byte first.
	if (size < 126) {
		bytes.append(char(size));
	} else if (size <= 0xFFFF) {
		bytes.append(char(126));
		quint16 length = qToBigEndian(quint16(size));
		bytes.append(reinterpret_cast<const char *>(&length), 2);
	} else {
		bytes.append(char(127));
		quint64 length = qToBigEndian(quint64(size));
		bytes.append(reinterpret_cast<const char *>(&length), 8);
	}
	return bytes + payload;
}
} // namespace

void FakeWebSocket::accept(QSslSocket *socket, const FakeRequest &request, const QByteArray &protocol) {
	// The websocket standard fixes this suffix; a client rejects the handshake if the hash does
	// not match its key.
	const QByteArray key = request.header("Sec-WebSocket-Key") + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
	const QByteArray acceptKey = QCryptographicHash::hash(key, QCryptographicHash::Sha1).toBase64();
	socket->write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
	              "Sec-WebSocket-Accept: " +
	              acceptKey + (protocol.isEmpty() ? QByteArray() : "\r\nSec-WebSocket-Protocol: " + protocol) +
	              "\r\n\r\n");
}

void FakeWebSocket::refuse(QSslSocket *socket, const QByteArray &status) {
	socket->write("HTTP/1.1 " + status + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
	// Closes only after the pending bytes are written, so the client can still read the status.
	socket->disconnectFromHost();
	connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
}

// A first read that is already due is queued, not made here, so the creator can connect to the
// signals before anything is emitted.
FakeWebSocket::FakeWebSocket(QSslSocket *socket, QObject *parent) : QObject(parent), mSocket(socket) {
	socket->setParent(this);
	connect(socket, &QSslSocket::readyRead, this, &FakeWebSocket::read);
	connect(socket, &QSslSocket::disconnected, this, &QObject::deleteLater);
	// Bytes that came with the handshake.
	if (socket->bytesAvailable()) QMetaObject::invokeMethod(this, &FakeWebSocket::read, Qt::QueuedConnection);
}

void FakeWebSocket::send(quint8 opcode, const QByteArray &payload) {
	if (isOpen()) mSocket->write(frame(opcode, payload));
}

void FakeWebSocket::sendFragments(quint8 opcode, const QList<QByteArray> &parts, bool final) {
	// Three parts sent as Text carry the opcodes 1, 0 and 0, and only the third has the final bit.
	for (qsizetype i = 0; i < parts.size() && isOpen(); ++i)
		mSocket->write(frame(i == 0 ? opcode : quint8(Continuation), parts[i], final && i == parts.size() - 1));
}

void FakeWebSocket::close(quint16 code) {
	QByteArray payload(2, Qt::Uninitialized);
	qToBigEndian(code, payload.data());
	send(Close, payload);
	mSocket->disconnectFromHost();
}

bool FakeWebSocket::isOpen() const {
	// Already false while a close is still flushing, so send writes nothing after it.
	return mSocket->state() == QAbstractSocket::ConnectedState;
}

void FakeWebSocket::read() {
	mBuffer += mSocket->readAll();
	for (;;) {
		// An incomplete frame stays in the buffer until more bytes arrive; several frames that
		// came together are handled in one call.
		if (mBuffer.size() < 2) return;
		const quint8 first = quint8(mBuffer[0]), second = quint8(mBuffer[1]);
		qsizetype offset = 2;
		quint64 length = second & 0x7F;
		if (length == 126) {
			if (mBuffer.size() < 4) return;
			length = qFromBigEndian<quint16>(mBuffer.constData() + 2);
			offset = 4;
		} else if (length == 127) {
			if (mBuffer.size() < 10) return;
			length = qFromBigEndian<quint64>(mBuffer.constData() + 2);
			offset = 10;
		}
		const bool masked = second & 0x80;
		// A masked frame of 640 bytes has a 4-byte header and a 4-byte key, so total is 648.
		const qsizetype total = offset + (masked ? 4 : 0) + qsizetype(length);
		if (mBuffer.size() < total) return;
		QByteArray payload = mBuffer.mid(offset + (masked ? 4 : 0), qsizetype(length));
		if (masked)
			for (qsizetype i = 0; i < payload.size(); ++i)
				payload[i] = char(payload[i] ^ mBuffer[offset + (i % 4)]);
		// Removed before handling, so a read entered again from a slot starts at the next frame.
		mBuffer.remove(0, total);
		handle(first & 0x0F, first & 0x80, payload);
	}
}

void FakeWebSocket::handle(quint8 opcode, bool final, const QByteArray &payload) {
	switch (opcode) {
	case Text:
	case Binary:
		// Kept in a member because continuation frames do not say which type they continue.
		mBinary = opcode == Binary;
		[[fallthrough]];
	case Continuation:
		mMessage += payload;
		if (final) emit message(std::exchange(mMessage, {}), mBinary);
		break;
	case Ping:
		emit ping(payload);
		break;
	case Close: {
		// 1005 stands for "no code given" and may not be sent in a frame, so the answer uses 1000
		// instead; other codes are echoed.
		const int code = payload.size() >= 2 ? qFromBigEndian<quint16>(payload.constData()) : 1005;
		emit closed(code);
		close(code == 1005 ? 1000 : quint16(code));
		break;
	}
	default:
		break;
	}
}

} // namespace orvelle::test
