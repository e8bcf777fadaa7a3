#pragma once

// A Vantorix daemon as far as its client protocol goes, for tests and benchmarks: it answers
// hello, ping, get version and get lights, takes set priority and set light for the lights it
// runs, and closes the connection on anything else, as the daemon does. It records every line.

#include "ledtable.h"

#include <QByteArrayList>
#include <QHash>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <vector>

class FakeDaemon
{
public:
    explicit FakeDaemon(const QByteArrayList &lightLines) : m_lightLines(lightLines)
    {
        for (const QByteArray &line : lightLines)
            m_names.insert(line.split(' ').value(1));
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                serve(socket);
        });
    }

    // "light NAME scan V1 V2 H1 H2" for every LED of a layout, vscan first as the daemon says it.
    static QByteArrayList lightsOf(const std::vector<Tessaro::LedRow> &layout)
    {
        QByteArrayList lines;
        for (const Tessaro::LedRow &led : layout)
            lines << "light " + led.name.toUtf8() + " scan " + Tessaro::scanNumber(led.vscan[0]).toUtf8() + ' '
                    + Tessaro::scanNumber(led.vscan[1]).toUtf8() + ' ' + Tessaro::scanNumber(led.hscan[0]).toUtf8()
                    + ' ' + Tessaro::scanNumber(led.hscan[1]).toUtf8();
        return lines;
    }

    quint16 port() const { return m_server.serverPort(); }

    // Stopped and started again on the same port: every client's connection drops.
    void restart()
    {
        for (QTcpSocket *socket : m_server.findChildren<QTcpSocket *>())
            socket->abort();
        colours.clear();
        priority = 255;
    }

    QByteArrayList received;                 // every line of every connection, in order
    QHash<QByteArray, QByteArray> colours;   // the last "R G B" of each light
    int priority = 255;
    int connections = 0;
    bool closedByDaemon = false;             // it hung up on gibberish, or as told below
    bool silent = false;                     // takes connections but never answers
    int closeAfterLines = -1;                // hangs up after this many lines of a connection
    bool stopsReadingAfterLights = false;    // after get lights reads nothing more, with small buffers

private:
    void serve(QTcpSocket *socket)
    {
        ++connections;
        auto buffer = std::make_shared<QByteArray>();
        auto lines = std::make_shared<int>(0);
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer, lines] {
            buffer->append(socket->readAll());
            for (qsizetype end; (end = buffer->indexOf('\n')) >= 0;) {
                QByteArray line = buffer->left(end);
                buffer->remove(0, end + 1);
                if (line.endsWith('\r'))
                    line.chop(1);
                received << line;
                ++*lines;
                if (!answer(socket, line) || (closeAfterLines >= 0 && *lines >= closeAfterLines)) {
                    closedByDaemon = true;
                    socket->disconnectFromHost();
                    return;
                }
            }
        });
    }

    // False for what the daemon calls gibberish.
    bool answer(QTcpSocket *socket, const QByteArray &line)
    {
        if (silent)
            return true;
        const QByteArrayList words = line.split(' ');
        if (line == "hello" || line == "ping" || line == "get version") {
            socket->write(line == "hello" ? "hello\n" : line == "ping" ? "ping 0\n" : "version 5\n");
            return true;
        }
        if (line == "get lights") {
            socket->write("lights " + QByteArray::number(m_lightLines.size()) + '\n');
            for (const QByteArray &light : m_lightLines)
                socket->write(light + '\n');
            if (stopsReadingAfterLights) {
                // A daemon stuck elsewhere: its socket fills, and so does the client's.
                socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
                socket->setReadBufferSize(1);
                QObject::disconnect(socket, &QTcpSocket::readyRead, socket, nullptr);
            }
            return true;
        }
        bool ok = false;
        if (words.size() == 3 && words[0] == "set" && words[1] == "priority") {
            priority = std::clamp(words[2].toInt(&ok), 0, 255);
            return ok;
        }
        if (words.size() == 7 && words[0] == "set" && words[1] == "light" && m_names.contains(words[2])
            && words[3] == "rgb") {
            for (int i = 4; i < 7; ++i) {
                words[i].toDouble(&ok);
                if (!ok)
                    return false;
            }
            colours[words[2]] = words[4] + ' ' + words[5] + ' ' + words[6];
            return true;
        }
        return false;
    }

    QByteArrayList m_lightLines;
    QSet<QByteArray> m_names;
    QTcpServer m_server;
};
