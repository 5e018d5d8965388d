// The social inbox: direct messages of the connected social accounts. Its inbox arrives with
// the social inbox itself.
#pragma once

#include <QObject>

class Tovik7SocialService : public QObject {
	Q_OBJECT
public:
	explicit Tovik7SocialService(QObject *parent = nullptr);
};
