#include "OAuthHttpServerReplyHandler.h"

#include <QHostAddress>

OAuthHttpServerReplyHandler::OAuthHttpServerReplyHandler(quint16 port, QObject *parent)
    : QOAuthHttpServerReplyHandler(QHostAddress::LocalHost, port, parent) {
}

QString OAuthHttpServerReplyHandler::callback() const {
	return QOAuthHttpServerReplyHandler::callback();
}
