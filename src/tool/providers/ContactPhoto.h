// Which photo of a contact's card the avatar shows. A card comes from the user, from a file or
// from a server: its photo is shown from the card's own data ("data:image/…"), from the program's
// avatars folder, or from the web origin (scheme, host and port) of the address book the card
// comes from; any other address is never fetched, and the avatar shows the initials. The origins
// of the books whose photos were shown are the only ones beside the service's own hosts that the
// user interface may fetch pictures from. Thread-safe.
#pragma once

#include <QString>
#include <QUrl>

class ContactPhoto {
public:
	// photo as the avatar may show it, or empty. bookUrl: the address of the card's address book,
	// empty for a card of no book; its origin is then allowed (allowedOrigin).
	static QString shown(const QString &photo, const QString &bookUrl);
	// Whether url lies on the origin of a book one of whose photos was shown.
	static bool allowedOrigin(const QUrl &url);
	// The same scheme, host and port (the scheme's own when none is given), of a web address.
	static bool sameOrigin(const QUrl &url, const QUrl &other);
};
