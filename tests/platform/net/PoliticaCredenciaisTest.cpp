#include "platform/net/PoliticaCredenciais.h"

#include <gtest/gtest.h>

TEST(PoliticaCredenciais, QuemPodeReceberCredenciais)
{
    struct TCaso {
        const char* endereco;
        bool permite;
    };
    const TCaso casos[] = {
        { "https://api.exemplo.com.br/login", true },
        { "HTTPS://api.exemplo.com.br/login", true },
        { "api.exemplo.com.br/login", true }, // taken as https by the transport
        { "http://api.exemplo.com.br/login", false },
        { "http://8.8.8.8/x", false },
        { "http://172.32.0.1/x", false },
        { "http://192.168.0.10:8061/datasnap/rest/tnorva/x", true },
        { "http://10.1.2.3/x", true },
        { "http://172.16.5.5/x", true },
        { "http://127.0.0.1:8080/x", true },
        { "http://169.254.1.1/x", true },
        { "http://[::1]:80/x", true },
        { "http://[fd00::1]/x", true },
        { "http://[2001:db8::1]/x", false },
        { "http://SERVIDOR:8080/x", true },
        { "http://localhost/x", true },
        { "ftp://192.168.0.1/x", false },
        // curl reads one slash as the scheme's own address: plain http to a host outside the store
        { "http:/api.exemplo.com.br/login", false },
        { "HTTP:///8.8.8.8/x", false },
        { "http:/192.168.0.10:8061/x", true },
        { "https:/api.exemplo.com.br/login", true },
        { "ftp:/192.168.0.1/x", false },
    };
    for (const TCaso& caso : casos)
        EXPECT_EQ(PermiteCredenciais(QString::fromLatin1(caso.endereco)), caso.permite) << caso.endereco;
}
