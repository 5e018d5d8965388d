// The user information of a directory server's address ("scheme://user:password@host…", or
// "user:password@host…" without a scheme): what comes before the last "@" of the authority, which
// ends at the first "/", "?" or "#" after the scheme, or, where what precedes that one is no host
// and port ("user:pa/ss"), at the first such after the next "@". A password may so hold any other
// character ("@", blanks, "/" among them), and an "@" in the path (a CardDAV book named after a
// mail address) is no user information. Any thread.
#pragma once

#include <QString>

class ServerUserInfo {
public:
	explicit ServerUserInfo(const QString &address);

	// Whether the address holds user information, even an empty one ("@host").
	bool isGiven() const;
	// Percent-decoded; the password is what follows the first ":".
	QString getUser() const;
	QString getPassword() const;
	// The address without "user:password@".
	QString getAddress() const;

private:
	bool mGiven = false;
	QString mUser;
	QString mPassword;
	QString mAddress;
};
