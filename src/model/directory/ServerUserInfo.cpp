#include "ServerUserInfo.h"

#include <kestrova/directory.h>

ServerUserInfo::ServerUserInfo(const QString &address) : mAddress(address) {
	std::string rest;
	std::string user;
	std::string password;
	if (!kestrova::splitUserInfo(address.toStdString(), rest, user, password)) return;
	mGiven = true;
	mUser = QString::fromStdString(user);
	mPassword = QString::fromStdString(password);
	mAddress = QString::fromStdString(rest);
}

bool ServerUserInfo::isGiven() const {
	return mGiven;
}

QString ServerUserInfo::getUser() const {
	return mUser;
}

QString ServerUserInfo::getPassword() const {
	return mPassword;
}

QString ServerUserInfo::getAddress() const {
	return mAddress;
}
