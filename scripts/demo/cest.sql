CREATE TABLE produto_cest (ncm varchar(8) NOT NULL, cest varchar(7))
GO
INSERT INTO produto_cest (ncm, cest) VALUES ('22011000', '0300200');
INSERT INTO produto_cest (ncm, cest) VALUES ('22019000', '0300300');
INSERT INTO produto_cest (ncm, cest) VALUES ('22021000', '0301100');
INSERT INTO produto_cest (ncm, cest) VALUES ('2203', '0302100');
