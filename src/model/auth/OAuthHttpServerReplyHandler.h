// The local listener that receives the authorization redirect of an OpenID sign-in. It listens on
// the loopback address only: the code it receives must not be reachable from the network.
#pragma once

#include <QOAuthHttpServerReplyHandler>

class OAuthHttpServerReplyHandler : public QOAuthHttpServerReplyHandler {
	Q_OBJECT
public:
	// port 0: any free port.
	OAuthHttpServerReplyHandler(quint16 port, QObject *parent = nullptr);

	QString callback() const override;
};
