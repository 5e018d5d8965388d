#include "OrvelleWebHostCheck.h"

#include <QStringList>
#include <algorithm>

namespace {
bool publicIPv4(quint32 ip) {
	const quint32 a = ip >> 24, b = (ip >> 16) & 0xff, c = (ip >> 8) & 0xff;
	const bool local = a == 0 || a == 10 || a == 127 || (a == 100 && (b & 0xc0) == 64) || (a == 169 && b == 254) ||
	                   (a == 172 && (b & 0xf0) == 16) || (a == 192 && b == 168) ||
	                   // IETF protocol assignments (DS-Lite and the like) and the old 6to4 relays
	                   (a == 192 && b == 0 && c == 0) || (a == 192 && b == 88 && c == 99) ||
	                   // benchmarking, also the "fake-IP" answers of local proxies
	                   (a == 198 && (b & 0xfe) == 18) ||
	                   // multicast, reserved and the broadcast address
	                   a >= 224;
	return !local;
}

quint32 ipv4At(const Q_IPV6ADDR &bytes, int at) {
	return quint32(bytes[at]) << 24 | quint32(bytes[at + 1]) << 16 | quint32(bytes[at + 2]) << 8 | bytes[at + 3];
}

bool startsWith(const Q_IPV6ADDR &bytes, std::initializer_list<quint8> prefix) {
	int i = 0;
	for (const quint8 byte : prefix)
		if (bytes[i++] != byte) return false;
	return true;
}
} // namespace

bool OrvelleWebHostCheck::localName(const QString &host) {
	QString name = host.toLower();
	if (name.endsWith('.')) name.chop(1);
	if (QHostAddress(name).protocol() != QAbstractSocket::UnknownNetworkLayerProtocol) return false;
	// One label reaches the resolver's search domains: a host of the local network.
	if (name.isEmpty() || !name.contains('.') || name == u"localhost") return true;
	static const QStringList LocalZones{".localhost", ".local", ".localdomain", ".lan", ".home.arpa", ".internal"};
	for (const QString &zone : LocalZones)
		if (name.endsWith(zone)) return true;
	return false;
}

bool OrvelleWebHostCheck::publicAddress(const QHostAddress &address) {
	bool v4 = false;
	const quint32 ip = address.toIPv4Address(&v4); // also the IPv4 inside an IPv4-mapped address
	if (v4) return publicIPv4(ip);
	if (address.protocol() != QAbstractSocket::IPv6Protocol) return false;
	const Q_IPV6ADDR bytes = address.toIPv6Address();
	// NAT64 (64:ff9b::/96) reaches the IPv4 address in its last four bytes.
	if (startsWith(bytes, {0x00, 0x64, 0xff, 0x9b, 0, 0, 0, 0, 0, 0, 0, 0})) return publicIPv4(ipv4At(bytes, 12));
	// Only global unicast (2000::/3) is public: this leaves out "::", "::1", the IPv4-compatible
	// form, the local-use NAT64 prefix, discard, unique-local, link-local, site-local and multicast.
	if ((bytes[0] & 0xe0) != 0x20) return false;
	// 6to4 (2002::/16) reaches the IPv4 address after its prefix.
	if (startsWith(bytes, {0x20, 0x02})) return publicIPv4(ipv4At(bytes, 2));
	// Teredo (2001::/32) hides the address it reaches; benchmarking (2001:2::/48).
	return !startsWith(bytes, {0x20, 0x01, 0, 0}) && !startsWith(bytes, {0x20, 0x01, 0, 0x02, 0, 0});
}

QHostAddress OrvelleWebHostCheck::judge(const QList<QHostAddress> &addresses, const QList<QHostAddress> &own) {
	if (addresses.isEmpty()) return {};
	const auto bare = [](QHostAddress address) {
		address.setScopeId({});
		return address;
	};
	for (const QHostAddress &address : addresses) {
		if (!publicAddress(address)) return {};
		const auto mine = [&](const QHostAddress &other) {
			return bare(other).isEqual(bare(address), QHostAddress::TolerantConversion);
		};
		if (std::any_of(own.begin(), own.end(), mine)) return {};
	}
	return bare(addresses.first());
}

QHostAddress OrvelleWebHostCheck::literal(const QUrl &url) {
	QString host = url.host(QUrl::FullyDecoded);
	if (host.endsWith('.')) host.chop(1); // "127.0.0.1." is no name to look up
	QHostAddress address;
	return address.setAddress(host) ? address : QHostAddress();
}

QNetworkRequest OrvelleWebHostCheck::pinned(QNetworkRequest request, const QHostAddress &address) {
	QUrl url = request.url();
	const QByteArray name = QUrl::toAce(url.host(QUrl::FullyDecoded));
	const int port = url.port(-1);
	url.setHost(address.toString());
	request.setUrl(url);
	request.setRawHeader("Host", port < 0 ? name : name + ':' + QByteArray::number(port));
	request.setPeerVerifyName(QString::fromLatin1(name));
	request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
	return request;
}
