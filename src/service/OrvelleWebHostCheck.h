// Whether the desktop may fetch from a web link's host, judged by the addresses the host resolves
// to, never by its name alone; and the request that reaches exactly the address that was judged,
// so that a second lookup (a name rebound between the test and the fetch) cannot send it elsewhere.
#pragma once

#include <QHostAddress>
#include <QList>
#include <QNetworkInterface>
#include <QNetworkRequest>
#include <QString>
#include <QUrl>

class OrvelleWebHostCheck {
public:
	// A name that the public internet never answers for: empty, one label ("intranet"), localhost
	// and "*.localhost", or a name of the local network ("*.local", "*.home.arpa", "*.internal").
	// Such a name is refused before any lookup. A trailing dot names the same host.
	static bool localName(const QString &host);
	// An address on the public internet: none of the loopback, unspecified, private, shared
	// (CGNAT), link-local, unique-local, site-local, multicast, reserved or benchmarking ranges,
	// nor a translated or mapped form of one (IPv4-mapped, IPv4-compatible, NAT64, 6to4, Teredo).
	// Documentation ranges pass: nothing answers there.
	static bool publicAddress(const QHostAddress &address);
	// The address to connect to: the first of addresses when every one is public and none is one
	// of own, this machine's (a public address of its own reaches the services it runs); a null
	// address when there is none or any is not (one bad answer of a name spoils all of them).
	static QHostAddress judge(const QList<QHostAddress> &addresses,
	                          const QList<QHostAddress> &own = QNetworkInterface::allAddresses());
	// url's host when it is an address literal (with a trailing dot or not); a null address for a name.
	static QHostAddress literal(const QUrl &url);
	// A request for url that connects to address: the URL names the address, while the Host
	// header and the name the TLS certificate must carry stay url's host. HTTP/2 is off, so that
	// the Host header is the one authority the server reads.
	static QNetworkRequest pinned(QNetworkRequest request, const QHostAddress &address);
};
