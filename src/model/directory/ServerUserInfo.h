// The user information of a directory server's address, read by the core's own rule (the one
// that splits the addresses an earlier version stored), so that a typed address and a stored one
// give the same fields. Any thread.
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
