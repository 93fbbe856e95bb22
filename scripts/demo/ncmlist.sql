INSERT INTO ncm_list (ncm, vigencia_ini, vigencia_fin, ncm_pos_vigencia) VALUES ('10063021', '2022-04-01', NULL, NULL);
INSERT INTO ncm_list (ncm, vigencia_ini, vigencia_fin, ncm_pos_vigencia) VALUES ('07133319', '2022-04-01', NULL, NULL);
INSERT INTO ncm_list (ncm, vigencia_ini, vigencia_fin, ncm_pos_vigencia) VALUES ('09012100', '2022-04-01', NULL, NULL);
INSERT INTO ncm_list (ncm, vigencia_ini, vigencia_fin, ncm_pos_vigencia) VALUES ('22021000', '2022-04-01', NULL, NULL);
INSERT INTO ncm_list (ncm, vigencia_ini, vigencia_fin, ncm_pos_vigencia) VALUES ('22011000', '2022-04-01', NULL, NULL);
INSERT INTO ncm_list (ncm, vigencia_ini, vigencia_fin, ncm_pos_vigencia) VALUES ('19059010', '2022-04-01', NULL, NULL);
